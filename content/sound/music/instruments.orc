; Music plays in a hall, where effects play in a cabin.

alwayson "Room", 0.82
